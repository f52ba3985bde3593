const dark = false;
function outer() {
    {
        const inner = () => <frame className={dark ? "bg-black" : "bg-white"} />;
    }
    if (ok) {
        const compact = true;
        <frame className={compact ? "p-1" : "p-4"} />;
    }
    return <frame className={compact ? "p-1" : "p-4"} />;
}

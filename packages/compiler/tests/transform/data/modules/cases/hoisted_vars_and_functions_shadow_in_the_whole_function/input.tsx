const on = false;
const off = true;
function F() {
    if (x) {
        var on = true;
    }
    return <frame className={on && "p-4"} />;
}
function G() {
    const el = <frame className={off ? "p-1" : "p-2"} />;
    return el;
    function off() {}
}
function H() {
    return <frame className={on && "p-4"} />;
}

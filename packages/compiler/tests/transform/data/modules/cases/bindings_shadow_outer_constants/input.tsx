const on = false;
function F(on) {
    return <frame className={on && "p-4"} />;
}
function G({ on }) {
    return <frame className={on && "p-4"} />;
}
function H() {
    let on = x;
    return <frame className={on && "p-4"} />;
}
try {
} catch (on) {
    <frame className={on && "p-4"} />;
}
<frame className={on && "p-4"} />;

const on = true;
const off = false;
function G() {
    function on() {}
    class off {}
    return <frame className={on ? "p-1" : "p-2"} />;
}
function H() {
    var [off] = list;
    return <frame className={off ? "p-1" : "p-2"} />;
}
const K = function on() {
    return <frame className={on ? "p-1" : "p-2"} />;
};
const L = (...on) => <frame className={on ? "p-1" : "p-2"} />;
<frame className={on ? "p-1" : "p-2"} />;

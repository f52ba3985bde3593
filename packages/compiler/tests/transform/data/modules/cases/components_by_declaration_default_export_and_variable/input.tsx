function card() {
    return <frame />;
}
function Card() {
    return <frame />;
}
const Row = () => <frame />;
const Memo = memo(function Memo() {
    return <Inner />;
});
export default function () {
    if (x) {
        return <frame />;
    }
    return <Inner />;
}

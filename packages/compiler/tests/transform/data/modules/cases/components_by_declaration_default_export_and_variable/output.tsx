import { __TolvBoundary } from "@vedaz/tolv-runtime";
function card() {
    return <frame />;
}
function Card() {
    return <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
}
const Row = () => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
const Memo = memo(function Memo() {
    return <Inner />;
});
export default function() {
    if (x) {
        return <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
    }
    return <Inner />;
}

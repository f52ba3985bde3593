const Card = () => null;
const Styled = styled(Frame);
const Cast = (() => <frame />) as Component;
const Sat = (() => <frame />) satisfies Component;
function Hover() {
    return <frame className="hover:bg-red-500" />;
}
function Render() {
    const render = () => <frame />;
    return render();
}
export default class Panel {}

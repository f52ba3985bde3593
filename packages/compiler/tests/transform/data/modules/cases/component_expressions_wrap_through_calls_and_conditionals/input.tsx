const A = () => (cond ? <Inner /> : <Other />);
const B = () => items.map((i) => <frame />);
const C = forwardRef((props, ref) => <><frame /></>);
export default memo(() => <frame />);

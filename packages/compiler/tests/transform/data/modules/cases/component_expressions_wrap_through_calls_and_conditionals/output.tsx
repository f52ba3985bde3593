import { __TolvBoundary } from "@vedaz/tolv-runtime";
const A = () => <__TolvBoundary.Consume>{(cond ? <Inner /> : <Other />)}</__TolvBoundary.Consume>;
const B = () => <__TolvBoundary.Consume>{items.map((i) => <frame />)}</__TolvBoundary.Consume>;
const C = forwardRef((props, ref) => <__TolvBoundary.Consume><><frame /></></__TolvBoundary.Consume>);
export default memo(() => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>);

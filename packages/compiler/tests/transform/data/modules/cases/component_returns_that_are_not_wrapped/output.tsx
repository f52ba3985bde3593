import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
const Card = () => null;
const Styled = styled(Frame);
const Cast = (() => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>) as Component;
const Sat = (() => <frame />) satisfies Component;
function Hover() {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "hover"
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }]} __tolvTag={"frame"} />;
}
function Render() {
    const render = () => <frame />;
    return render();
}
export default class Panel {}

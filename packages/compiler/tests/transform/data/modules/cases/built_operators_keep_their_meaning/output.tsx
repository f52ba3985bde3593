import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme
function F(props: Props) {
    return <__TolvBoundary.Consume><frame>
        <TolvRuntimeHost className={active && (props.cls ?? "p-4")} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        <TolvRuntimeHost className={a ? b() : "p-4"} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        <TolvRuntimeHost className={x || (y ? z : "p-4")} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
    </frame></__TolvBoundary.Consume>;
}

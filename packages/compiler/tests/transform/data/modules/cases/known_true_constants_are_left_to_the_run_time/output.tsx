import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme
const base = "p-4";
const none = "";
<TolvRuntimeHost className={base} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;
<frame BorderSizePixel={0} BackgroundTransparency={1} />;
<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;

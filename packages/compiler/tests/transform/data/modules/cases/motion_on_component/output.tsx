import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
<TolvRuntimeHost __tolvTag={Card}><uipadding PaddingTop={(new UDim(0, 16) as never)} PaddingRight={(new UDim(0, 16) as never)} PaddingBottom={(new UDim(0, 16) as never)} PaddingLeft={(new UDim(0, 16) as never)} /></TolvRuntimeHost>;

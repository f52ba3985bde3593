import { createTolvRuntimeHost } from "@vedaz/tolv-runtime-vide";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime-vide";
// preamble: host_full_theme
<TolvRuntimeHost className={cond ? "mb-4" : false} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvMarginBox={true} __tolvTag={"frame"} />;

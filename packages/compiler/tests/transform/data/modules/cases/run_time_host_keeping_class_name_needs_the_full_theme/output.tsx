import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme_brand
<TolvRuntimeHost className={cls} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;

import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
<frame>
    <textlabel Text={"<u>A&lt;B</u>"} BorderSizePixel={0} BackgroundTransparency={1} RichText={true} />
    <textlabel Text={"<s>Say \"Hi\" \\ &lt;</s>"} BorderSizePixel={0} BackgroundTransparency={1} RichText={true} />
    <textlabel Text="x" BorderSizePixel={0} BackgroundTransparency={1} />
    <TolvRuntimeHost Text={label} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvText={{
    "transform": "upper"
}} __tolvTag={"textlabel"} />
    <textlabel RichText={true} Text="x" BorderSizePixel={0} BackgroundTransparency={1} />
</frame>;

import { createTolvRemScaler } from "@vedaz/tolv-runtime";
// preamble: rem_scaler
<frame Size={__TolvRem.scale(UDim2.fromOffset(40, 0), 6)} BorderSizePixel={0} BackgroundTransparency={1}><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 4), 5)} />
    <frame Size={__TolvRem.scale(UDim2.fromOffset(0, 16), 4)} BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 8), 0)} PaddingRight={__TolvRem.scale(new UDim(0, 8), 1)} PaddingBottom={__TolvRem.scale(new UDim(0, 8), 2)} PaddingLeft={__TolvRem.scale(new UDim(0, 8), 3)} /></frame>
</frame>;

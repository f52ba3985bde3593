import { createTolvRuntimeHost, createTolvRemScaler, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme_default_rem
// preamble: rem_scaler
export const Toolbar = ({ rest, size }: {
    rest: object;
    size: UDim2;
}) => <__TolvBoundary.Consume><>
        <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 166, 244)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}]} __tolvTag={"frame"}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 0) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 1) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 2) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 3) as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 6), 4) as never)} /></TolvRuntimeHost>
        <TolvRuntimeHost {...rest} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 166, 244)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}]} __tolvTag={"frame"}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 5) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 6) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 7) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 8) as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 6), 9) as never)} /></TolvRuntimeHost>
        <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 166, 244)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}]} __tolvTag={"textbutton"}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 10) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 11) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 12) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 13) as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 6), 14) as never)} /></TolvRuntimeHost>
        <TolvRuntimeHost __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 166, 244)"
        }],
        "helpers": []
    }
}]} __tolvTag={Card}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 15) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 16) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 17) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 18) as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 6), 19) as never)} /></TolvRuntimeHost>
        <TolvRuntimeHost __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 166, 244)"
        }],
        "helpers": []
    }
}]} __tolvTag={ui.Card}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 20) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 21) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 22) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 23) as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 6), 24) as never)} /></TolvRuntimeHost>
        <frame Size={size} BackgroundColor3={Color3.fromRGB(251, 44, 54)} BorderSizePixel={0} />
        <frame BorderSizePixel={2} BackgroundColor3={Color3.fromRGB(251, 44, 54)} Size={__TolvRem.scale(UDim2.fromOffset(40, 40), 25)} />
    </></__TolvBoundary.Consume>;

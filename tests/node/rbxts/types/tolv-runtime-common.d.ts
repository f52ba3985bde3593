// What the React and the Vide run-time packages have in common, as far as transformed modules
// use them: the payload attributes of a run-time host, the rem scaler, and the provider, pin and
// boundary elements. Only the forms are declared: how the packages work is theirs.

export interface TolvPropEntry {
    name: string;
    value: string;
}

export interface TolvHelperEntry {
    tag: string;
    props: TolvPropEntry[];
}

export interface TolvEffectBundle {
    props: TolvPropEntry[];
    helpers: TolvHelperEntry[];
}

export type TolvRuntimeCondition =
    | { kind: "all"; conditions: TolvRuntimeCondition[] }
    | { kind: "width"; alias: string; minWidth: number; maxWidth?: number }
    | { kind: "orientation"; value: "portrait" | "landscape" }
    | { kind: "input"; value: "touch" | "mouse" | "gamepad" }
    | { kind: "color-scheme"; value: "dark" }
    | { kind: "hover" }
    | { kind: "active" }
    | { kind: "focus" }
    | { kind: "attribute"; name: string; value: boolean | number | string }
    | { kind: "test"; index: number; expected: boolean };

export interface TolvRuntimeRule {
    condition: TolvRuntimeCondition;
    effects: TolvEffectBundle;
}

export interface TolvTransitionSpec {
    time: number;
    style: Enum.EasingStyle["Name"];
    direction: Enum.EasingDirection["Name"];
    delay: number;
    property: "all" | "colors" | "opacity" | "transform" | "shadow";
}

export interface TolvTextSpec {
    transform?: "upper" | "lower" | "capitalize" | "none";
    decoration?: "underline" | "strike" | "none";
}

export interface TolvMarginSpec {
    top: number;
    right: number;
    bottom: number;
    left: number;
}

export interface TolvDivideSpec {
    axis: "x" | "y";
    thickness: number;
    color?: string;
    transparency?: number;
}

// What a `className` left to the run time may hold: the class-value forms authors write.
export type TolvClassValue =
    | string
    | number
    | boolean
    | undefined
    | ReadonlyArray<TolvClassValue>
    | { readonly [className: string]: unknown };

// Every payload but the tests, whose form differs between the targets.
export interface TolvPayloads {
    __tolvRem?: string[];
    __tolvRemPinned?: boolean;
    __tolvRules?: TolvRuntimeRule[];
    __tolvTransition?: TolvTransitionSpec;
    __tolvAnimation?: string;
    __tolvText?: TolvTextSpec;
    __tolvDivide?: TolvDivideSpec;
    __tolvMargin?: TolvMarginSpec;
    __tolvMarginBox?: boolean;
    __tolvOpacity?: number;
}

export interface TolvRemConfig {
    base: number;
    min: number;
    max: number;
    baseResolution: { x: number; y: number };
}

export interface TolvRemScaler {
    scale<T>(value: T, site: number): T;
    scaleText(value: number, site: number): number;
}

export declare function createTolvRuntimeHost(config: object, motionDriver?: unknown): unknown;
export declare function createTolvRemScaler(config: TolvRemConfig): TolvRemScaler;

// The provider and boundary elements, over a framework's children and element types.
export interface TolvOpacity<Children, Element> {
    Provider: (props: { value: number; children?: Children }) => Element;
}

export interface TolvBoundary<Children, Element> {
    Pin: (props: { children?: Children }) => Element;
    Consume: (props: { children?: Children }) => Element;
}

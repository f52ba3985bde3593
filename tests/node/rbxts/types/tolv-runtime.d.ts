// "@vedaz/tolv-runtime", the React run-time package, as far as transformed modules use it.
import type React from "@rbxts/react";
import type { TolvClassValue, TolvPayloads, TolvRemConfig, TolvRemScaler } from "./tolv-payloads";

interface TolvHostPayloads extends TolvPayloads {
    __tolvTests?: boolean[];
    className?: TolvClassValue;
}

// A run-time host takes the props of the element it stands for, named by `__tolvTag`: a host tag
// or a component. Overloads rather than one conditional type, so that callbacks among the props
// (`Change`, `Event`) keep their parameter types.
export interface TolvRuntimeHostComponent {
    <T extends keyof JSX.IntrinsicElements>(
        props: JSX.IntrinsicElements[T] & TolvHostPayloads & { __tolvTag: T },
    ): React.ReactElement;
    <P>(props: NoInfer<P> & TolvHostPayloads & { __tolvTag: React.JSXElementConstructor<P> }): React.ReactElement;
}

export declare function createTolvRuntimeHost(config: object, motionDriver?: unknown): unknown;
export declare function createTolvRemScaler(config: TolvRemConfig): TolvRemScaler;

export declare const __TolvOpacity: {
    Provider: (props: { value: number; children?: React.ReactNode }) => React.ReactElement;
};

export declare const __TolvBoundary: {
    Pin: (props: { children?: React.ReactNode }) => React.ReactElement;
    Consume: (props: { children?: React.ReactNode }) => React.ReactElement;
};

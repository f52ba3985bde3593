// "@vedaz/tolv-runtime", the React run-time package, as far as transformed modules use it.
import type React from "@rbxts/react";
import type { TolvBoundary, TolvClassValue, TolvOpacity, TolvPayloads } from "./tolv-runtime-common";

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

export { createTolvRuntimeHost, createTolvRemScaler } from "./tolv-runtime-common";
export declare const __TolvOpacity: TolvOpacity<React.ReactNode, React.ReactElement>;
export declare const __TolvBoundary: TolvBoundary<React.ReactNode, React.ReactElement>;

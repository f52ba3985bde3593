// "@vedaz/tolv-runtime-vide", the Vide run-time package, as far as transformed modules use it.
import type Vide from "@rbxts/vide";
import type { TolvBoundary, TolvClassValue, TolvOpacity, TolvPayloads } from "./tolv-runtime-common";

interface TolvHostPayloads extends TolvPayloads {
    __tolvTests?: (() => boolean)[];
    className?: TolvClassValue | (() => TolvClassValue);
}

// A run-time host takes the props of the element it stands for, named by `__tolvTag`: a host tag
// or a component. What Vide reads reactively comes as zero-argument functions.
export interface TolvRuntimeHostComponent {
    <T extends keyof Vide.JSX.IntrinsicElements>(
        props: Vide.JSX.IntrinsicElements[T] & TolvHostPayloads & { __tolvTag: T },
    ): Vide.Node;
    <P>(props: NoInfer<P> & TolvHostPayloads & { __tolvTag: (props: P) => Vide.Node | void }): Vide.Node;
}

export { createTolvRuntimeHost, createTolvRemScaler } from "./tolv-runtime-common";
export declare const __TolvOpacity: TolvOpacity<Vide.Node, Vide.Node>;
export declare const __TolvBoundary: TolvBoundary<Vide.Node, Vide.Node>;

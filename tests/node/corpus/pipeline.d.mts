// Declarations of a small pipeline module, read as a declaration file by its extension.
export interface Stage<F> {
    readonly name: string;
    readonly run: F;
}

export const identity: Stage<<T>(value: T) => T>;
export const tap: Stage<<T>(value: T, effect: (value: T) => void) => T>;
export let stages: ReadonlyArray<Stage<<T>(value: T) => T>>;

export declare function compose<A, B, C>(f: (a: A) => B, g: (b: B) => C): (a: A) => C;
export declare function stage<F extends (...args: Array<any>) => any>(name: string, run: F): Stage<F>;

export type Endo = Stage<<T>(value: T) => T>;

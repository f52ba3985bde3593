// Data-first and data-last forms of one function, chosen by the number of arguments, in the
// style of functional utility libraries. The first type argument of `dual` is itself generic.
export const dual: {
    <DataLast extends (...args: Array<any>) => any, DataFirst extends (...args: Array<any>) => any>(
        arity: Parameters<DataFirst>["length"],
        body: DataFirst,
    ): DataLast & DataFirst;
} = function (arity: number, body: (...args: Array<any>) => any) {
    return function (this: unknown, ...args: Array<any>) {
        if (args.length >= arity) {
            return body.apply(this, args);
        }
        return (self: unknown) => body(self, ...args);
    };
};

export const map = dual<
    <A, B>(f: (a: A) => B) => (self: ReadonlyArray<A>) => Array<B>,
    <A, B>(self: ReadonlyArray<A>, f: (a: A) => B) => Array<B>
>(2, <A, B>(self: ReadonlyArray<A>, f: (a: A) => B): Array<B> => self.map((a) => f(a)));

export const filter = dual<<A>(predicate: (a: A) => boolean) => (self: ReadonlyArray<A>) => Array<A>,
    <A>(self: ReadonlyArray<A>, predicate: (a: A) => boolean) => Array<A>>(
    2,
    <A>(self: ReadonlyArray<A>, predicate: (a: A) => boolean): Array<A> => self.filter(predicate),
);

export const tap = dual<<A>(f: (a: A) => void) => (self: A) => A, <A>(self: A, f: (a: A) => void) => A>(
    2,
    <A>(self: A, f: (a: A) => void): A => {
        f(self);
        return self;
    },
);

type Endo = Box<<T>(value: T) => T>;

interface Box<F> {
    readonly run: F;
}

export const identity: Endo = { run: (value) => value };
export const registry = new Map<string, Box<<T>(value: T) => T>>();
registry.set("identity", identity);

export function lift<F extends (...args: Array<any>) => any>(run: F): Box<F> {
    return { run };
}

export const lifted = lift<<T>(value: T) => T>((value) => value);

@dec() export abstract class A<in out T> extends B<T> implements C { constructor(private readonly x?: T) { super(); } static { } declare y: number; accessor z = 1; get [k]() { return a < b > (c); } }
type M<T> = { readonly [K in keyof T as `x${K & string}`]-?: T[K] extends infer U extends string ? U : never };
enum E { A = 1 }
namespace N.M { export import X = Y.Z; }
let r = /ab+c/gi.test(s) / 2;
for await (const x of y) label: { break label; }

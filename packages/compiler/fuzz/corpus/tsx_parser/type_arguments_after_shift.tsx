type A = Box<<T>(x: T) => T>;
const f = dual<<A>(a: A) => A, number>(2, g);
const h = f<<T>() => T>;
new X<<T>() => T>();
a?.<<T>() => T>();
const d = <T = string>() => 1;
const a = async <T = string>(x: T) => x;
type M = { [K in X]: string
    a: number };
let s = a << b << c > d;

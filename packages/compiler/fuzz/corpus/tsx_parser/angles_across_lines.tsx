const f = dual<
    <A>(a: A) => A, number>(2, g);
class C extends Base<
    <T>() => T> implements I<
    <U>() => U> {}
type Q = typeof x<
    <T>() => T>;
const e = <Foo<
    <T>() => T> />;

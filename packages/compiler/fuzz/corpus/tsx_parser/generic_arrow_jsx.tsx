const a = <T,>(x: T) => <frame className={`p-4 ${x ? "a" : "b"}`} {...p}>&amp; {y}</frame>;

const i1 = false, k2 = false, v3 = false, w4 = false, d5 = false, s6 = false, l7 = false;
const t8 = false, c9 = false, f10 = false, e11 = false, n12 = false, m13 = false;
function Statements({ o, xs, w, s, x, items }: Props) {
    // Every binding below is hoisted to the top of the function, where the return reads it.
    return (
        <frame
            className={[i1 && "p-1", k2 && "p-2", v3 && "p-3", w4 && "p-4", d5 && "p-5", s6 && "p-6",
                l7 && "p-7", t8 && "p-8", c9 && "p-9", f10 && "p-10", e11 && "p-11", n12 && "p-12",
                m13 && "p-14"]}
        />
    );
    for (var i1 = 0; i1 < 1; i1++) {}
    for (var k2 in o) {}
    for (var v3 of xs) {}
    while (w) {
        var w4 = 1;
    }
    do {
        var d5 = 1;
    } while (w);
    switch (s) {
        case 1:
            var s6 = 1;
    }
    lab: {
        var l7 = 1;
    }
    try {
        var t8 = 1;
    } catch {
        var c9 = 1;
    } finally {
        var f10 = 1;
    }
    if (x) {
    } else {
        var e11 = 1;
    }
    items.forEach(() => {
        var n12 = 1;
    });
    const read = function () {
        var m13 = 1;
    };
}

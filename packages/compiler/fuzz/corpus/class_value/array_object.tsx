const x = <frame className={["p-4", on && "m-2", cls, ...more, { "p-2": a, [k]: b }]} />;

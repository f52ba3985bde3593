const x = <frame className={active && (props.cls ?? "x")}><textlabel className={() => (a() ? "p-4" : f())} /></frame>;

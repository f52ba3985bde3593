function F(props: Props) {
    return <frame>
        <frame className={active && (props.cls ?? "p-4")} />
        <frame className={a ? b() : "p-4"} />
        <frame className={x || (y ? z : "p-4")} />
    </frame>;
}

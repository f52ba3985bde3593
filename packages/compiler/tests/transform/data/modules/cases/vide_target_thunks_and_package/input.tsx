function F(props: Props) {
    return <frame className="opacity-50">
        <frame className={() => (props.active() ? "bg-red-500" : "bg-blue-500")} />
        <frame className={() => props.cls()} />
        {props.children}
    </frame>;
}

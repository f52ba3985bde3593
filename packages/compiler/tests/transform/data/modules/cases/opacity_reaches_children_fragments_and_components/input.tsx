function Panel(props: Props) {
    return <frame className="opacity-50">
        <textlabel Text="x" />
        <>{props.children}<Card className="opacity-50" /></>
        {items.map((i) => <frame />)}
        <Card />
    </frame>;
}

import { __TolvOpacity, __TolvBoundary } from "@vedaz/tolv-runtime";
function Panel(props: Props) {
    return <__TolvBoundary.Consume><frame BackgroundTransparency={0.5} BorderSizePixel={0}>
        <textlabel Text="x" BackgroundTransparency={0.5} TextTransparency={0.5} />
        <><__TolvOpacity.Provider value={0.5}>{props.children}</__TolvOpacity.Provider><__TolvOpacity.Provider value={0.25}><Card /></__TolvOpacity.Provider></>
        {items.map((i) => <frame BackgroundTransparency={0.5} />)}
        <__TolvOpacity.Provider value={0.5}><Card /></__TolvOpacity.Provider>
    </frame></__TolvBoundary.Consume>;
}

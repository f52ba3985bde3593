function Tab(props: { active: boolean }) {
    return <frame className={props.active ? "bg-red-500" : "bg-blue-500"} />;
}

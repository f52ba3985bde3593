function List({ open, cls, extra }: Props) {
    return <frame>
        <frame className={open && "p-4"} />
        <frame className={cls || "p-4"} />
        <frame className={{ "p-4 m-2": open, hidden: false }} />
        <frame className={["p-2", open && "rounded", extra]} />
    </frame>;
}

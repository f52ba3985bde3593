function F({ user }: Props) {
    return <frame className={user ? (user.isAdmin ? "bg-red-500" : "bg-blue-500") : "p-2"} />;
}

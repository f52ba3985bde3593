import x from "y";
export const a = {
    b: 1
};
function f() {
    return <frame Size={s} />;
}

export function Button() {
    return <textbutton className="hover:bg-red-500 p-4" Text="Go" />;
}

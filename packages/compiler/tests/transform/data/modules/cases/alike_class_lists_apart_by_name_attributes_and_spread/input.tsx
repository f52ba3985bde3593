export const Toolbar = ({ rest, size }: { rest: object; size: UDim2 }) => (
    <>
        <frame className="hover:bg-sky-500 p-4 rounded-md" />
        <frame className="hover:bg-sky-500 p-4 rounded-md" {...rest} />
        <textbutton className="hover:bg-sky-500 p-4 rounded-md" />
        <Card className="hover:bg-sky-500 p-4 rounded-md" />
        <ui.Card className="hover:bg-sky-500 p-4 rounded-md" />
        <frame className="bg-red-500 w-10 h-10" Size={size} />
        <frame className="bg-red-500 w-10 h-10" BorderSizePixel={2} />
    </>
);

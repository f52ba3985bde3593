function Row({ label, open }: { label: string; open: boolean }) {
    return (
        <frame className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown">
            <textlabel className="text-sm uppercase underline w-20 h-6" Text="a<b" />
            <textlabel className="text-sm uppercase underline w-20 h-6" Text={label} />
            <textlabel className="text-sm uppercase underline w-20 h-6" Text="x" RichText={true} />
            <frame className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" BorderSizePixel={2} />
            <frame className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" {...rest} />
            <Card className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" />
            <ui.Card className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" />
            <frame className={open ? "p-4 bg-nope-1" : "p-2"} />
            <frame className={label ? "p-4 bg-nope-1" : "p-2"} />
            <frame className={open ? "p-2" : ""} />
            <frame className={open ? "" : "p-2"} />
            <frame className="opacity-50">
                <frame className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" />
                <Card className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" />
                <textlabel className="text-sm uppercase underline w-20 h-6" Text="a<b" />
            </frame>
            <pinned>
                <frame className="flex gap-2 p-4 rounded-lg bg-slate-800 zz-unknown" />
                <frame className="hover:p-2 flex gap-2 p-4 rounded-lg bg-slate-800" />
                <Card />
            </pinned>
            <frame className="hover:p-2 flex gap-2 p-4 rounded-lg bg-slate-800" />
            <frame className={open ? "opacity-50 p-2" : "p-4"} />
            <frame className={label ? "opacity-50 p-2" : "p-4"} />
        </frame>
    );
}

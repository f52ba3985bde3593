import Vide, { source } from "@rbxts/vide";

export function Counter(props: { start: number }) {
    const count = source(props.start);
    const hot = () => count() > 10;
    return (
        <frame className="flex flex-col items-center gap-3 p-4 w-[240px] rounded-xl bg-slate-900">
            <textlabel className="text-4xl font-bold text-white" Text={() => tostring(count())} />
            <frame className={() => (hot() ? "w-full h-2 rounded-full bg-red-500" : "w-full h-2 rounded-full bg-emerald-500")} />
            <frame className="flex flex-row gap-2">
                <textbutton
                    className="w-16 h-10 rounded-lg bg-slate-700 hover:bg-slate-600 text-white text-xl"
                    Text="-"
                    Activated={() => count(count() - 1)}
                />
                <textbutton
                    className="w-16 h-10 rounded-lg bg-sky-600 hover:bg-sky-500 active:bg-sky-700 text-white text-xl"
                    Text="+"
                    Activated={() => count(count() + 1)}
                />
            </frame>
        </frame>
    );
}

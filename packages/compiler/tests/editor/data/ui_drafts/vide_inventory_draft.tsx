import Vide, { source } from "@rbxts/vide";

// A Vide module being edited: half-typed colours beside finished ones.
export function Inventory(props: { slots: number }) {
    const open = source(true);
    return (
        <canvasgroup className="w-[400px] h-[260px] bg-zinc-80 rounded-lg grid grid-cols-13 gap-2 p-3">
            <imagebutton
                className={() => (open() ? "w-12 h-12 image-zinc-200 hover:bg-zinc-7" : "w-12 h-12 image-zinc-500/50 scale-[2]")}
                Image="rbxassetid://1"
            />
            <textlabel className="text-xs text-zinc-300 text-wrap placeholder-zinc-400" Text={`${props.slots} slots`} />
            <frame className="w-full h-1 bg-gradient-to-q from-zinc-700 to-zinc-900 rotate-7" />
        </canvasgroup>
    );
}

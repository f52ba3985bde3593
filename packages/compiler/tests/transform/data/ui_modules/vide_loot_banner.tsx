import Vide, { source } from "@rbxts/vide";

export function LootBanner(props: { rarity: () => "epic" | "common"; amount: number }) {
    const claimed = source(false);
    return (
        <frame className="w-[360px] h-20 rounded-xl overflow-hidden bg-gradient-to-b from-amber-400/90 to-orange-600 border-2 border-amber-200/60">
            <imagelabel className="w-16 h-16 image-amber-100 bg-black/25 rounded-full" Image="rbxassetid://4483345998" />
            <textlabel
                className={() => (props.rarity() === "epic" ? "text-lg font-bold text-fuchsia-200" : "text-lg font-bold text-stone-100/80")}
                Text="Treasure chest"
            />
            <textbutton
                className={() => (claimed() ? "px-3 h-8 rounded-md bg-emerald-700/50 text-emerald-100" : "px-3 h-8 rounded-md bg-white hover:bg-amber-50 text-orange-700 shadow-md shadow-orange-900/30")}
                Text={() => (claimed() ? "Claimed" : `Claim ${props.amount}`)}
                Activated={() => claimed(true)}
            />
        </frame>
    );
}

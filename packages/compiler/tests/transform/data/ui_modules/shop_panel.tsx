import React, { useState } from "@rbxts/react";
import { ItemCard } from "./item_card";

interface ShopItem {
    id: string;
    name: string;
    price: number;
    owned: boolean;
    rarity: "common" | "rare" | "legendary";
}

interface ShopPanelProps {
    items: ShopItem[];
    coins: number;
    onBuy: (id: string) => void;
    onClose: () => void;
}

const compact = false;

function rarityClass(rarity: ShopItem["rarity"]) {
    return rarity === "legendary" ? "bg-amber-500" : rarity === "rare" ? "bg-indigo-500" : "bg-slate-600";
}

export function ShopPanel({ items, coins, onBuy, onClose }: ShopPanelProps) {
    const [selected, setSelected] = useState<string | undefined>();
    return (
        <frame className="flex flex-col gap-4 p-6 w-[640px] h-[480px] bg-slate-900 rounded-xl border-2 border-slate-700 shadow-lg">
            <frame className="flex flex-row items-center justify-between w-full h-12">
                <textlabel className="text-2xl font-bold text-white uppercase" Text="Item shop" />
                <frame className="flex flex-row items-center gap-2 px-3 py-1 bg-slate-800 rounded-full">
                    <imagelabel className="w-6 h-6" Image="rbxassetid://123" />
                    <textlabel className="text-lg text-amber-300 font-semibold" Text={tostring(coins)} />
                </frame>
                <textbutton
                    className="w-10 h-10 rounded-lg bg-slate-700 hover:bg-red-600 active:bg-red-700 text-white transition"
                    Text="X"
                    Event={{ Activated: onClose }}
                />
            </frame>
            <scrollingframe className="w-full flex-1 grid grid-cols-3 gap-3 scrollbar-w-1">
                {items.map((item) => (
                    <ItemCard
                        key={item.id}
                        className={item.owned ? "opacity-50" : "opacity-100"}
                        item={item}
                        selected={selected === item.id}
                        onSelect={() => setSelected(item.id)}
                    />
                ))}
            </scrollingframe>
            <frame className={compact ? "h-10" : "h-14 px-4"}>
                <textbutton
                    className={[
                        "w-full h-full rounded-lg text-white text-lg font-bold",
                        selected !== undefined ? "bg-emerald-500 hover:bg-emerald-400" : "bg-slate-700",
                    ]}
                    Text="Buy"
                    Event={{ Activated: () => selected !== undefined && onBuy(selected) }}
                />
            </frame>
            <frame className={`absolute ${rarityClass("rare")}`} />
        </frame>
    );
}

import React from "@rbxts/react";

export interface ItemCardProps {
    item: { id: string; name: string; price: number; owned: boolean };
    selected: boolean;
    onSelect: () => void;
    className?: string;
}

export const ItemCard = ({ item, selected, onSelect }: ItemCardProps) => {
    return (
        <textbutton
            className={{
                "flex flex-col items-center gap-2 p-3 rounded-lg bg-slate-800": true,
                "border-2 border-sky-400": selected,
                "hover:bg-slate-700": !item.owned,
            }}
            Text=""
            Event={{ Activated: onSelect }}
        >
            <imagelabel className="w-16 h-16 rounded-md bg-slate-900" Image={`rbxassetid://${item.id}`} />
            <textlabel className="text-sm text-white truncate w-full text-center" Text={item.name} />
            {item.owned ? (
                <textlabel className="text-xs text-emerald-400 uppercase" Text="owned" />
            ) : (
                <frame className="flex flex-row items-center gap-1">
                    <textlabel className="text-sm text-amber-300 font-semibold" Text={`${item.price}`} />
                </frame>
            )}
        </textbutton>
    );
};

export default ItemCard;

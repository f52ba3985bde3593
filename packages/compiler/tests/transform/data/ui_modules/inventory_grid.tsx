import React, { useMemo, useState } from "@rbxts/react";

type Slot = "head" | "chest" | "legs" | "weapon" | "trinket";
type Rarity = "common" | "uncommon" | "rare" | "epic" | "legendary";

interface InventoryItem {
    id: string;
    name: string;
    icon: string;
    slot: Slot;
    rarity: Rarity;
    count: number;
    equipped: boolean;
    locked: boolean;
}

interface InventoryGridProps {
    items: InventoryItem[];
    capacity: number;
    gold: number;
    onEquip: (id: string) => void;
    onDrop: (id: string) => void;
    onClose: () => void;
}

const FILTERS: (Slot | "all")[] = ["all", "head", "chest", "legs", "weapon", "trinket"];
const showDebugOverlay = false;

function rarityBorder(rarity: Rarity) {
    switch (rarity) {
        case "legendary":
            return "border-2 border-amber-400";
        case "epic":
            return "border-2 border-fuchsia-500";
        case "rare":
            return "border-2 border-sky-500";
        case "uncommon":
            return "border border-emerald-500";
        default:
            return "border border-slate-600";
    }
}

function SlotBadge({ slot }: { slot: Slot }) {
    return (
        <frame className="top-1 left-1 px-1 h-4 rounded bg-black/60">
            <textlabel className="text-xs font-semibold text-slate-200 uppercase" Text={slot} />
        </frame>
    );
}

function ItemTile({
    item,
    selected,
    onSelect,
}: {
    item: InventoryItem;
    selected: boolean;
    onSelect: () => void;
}) {
    return (
        <imagebutton
            className={selected ? "w-20 h-20 rounded-lg bg-slate-700 ring-2 ring-white" : "w-20 h-20 rounded-lg bg-slate-800 hover:bg-slate-700"}
            Image=""
            Event={{ Activated: onSelect }}
        >
            <imagelabel className="w-14 h-14 top-3 left-3 image-white" Image={item.icon} />
            <frame className={`inset-0 rounded-lg ${rarityBorder(item.rarity)}`} />
            <SlotBadge slot={item.slot} />
            {item.count > 1 && (
                <textlabel
                    className="bottom-1 right-1 text-xs font-bold text-white text-right"
                    Text={`x${item.count}`}
                />
            )}
            {item.equipped && (
                <frame className="top-1 right-1 w-3 h-3 rounded-full bg-emerald-400 border border-emerald-900" />
            )}
            {item.locked && <frame className="inset-0 rounded-lg bg-black/50" />}
        </imagebutton>
    );
}

function DetailRow({ label, value }: { label: string; value: string }) {
    return (
        <frame className="flex flex-row items-center justify-between w-full h-6">
            <textlabel className="text-sm text-slate-400" Text={label} />
            <textlabel className="text-sm font-semibold text-slate-100 text-right" Text={value} />
        </frame>
    );
}

function ItemDetails({
    item,
    onEquip,
    onDrop,
}: {
    item: InventoryItem;
    onEquip: () => void;
    onDrop: () => void;
}) {
    return (
        <frame className="flex flex-col gap-3 w-64 h-full p-4 bg-slate-900 rounded-xl border border-slate-700">
            <frame className="flex flex-row items-center gap-3 w-full">
                <imagelabel className="w-16 h-16 rounded-lg bg-slate-800" Image={item.icon} />
                <frame className="flex flex-col gap-1 flex-1">
                    <textlabel className="text-lg font-bold text-white text-wrap" Text={item.name} />
                    <textlabel className="text-xs text-amber-300 capitalize" Text={item.rarity} />
                </frame>
            </frame>
            <frame className="w-full h-px bg-slate-700" />
            <DetailRow label="Slot" value={item.slot} />
            <DetailRow label="Count" value={tostring(item.count)} />
            <DetailRow label="Status" value={item.equipped ? "Equipped" : "In bag"} />
            <frame className="flex-1" />
            <frame className="flex flex-row gap-2 w-full h-10">
                <textbutton
                    className={[
                        "flex-1 h-full rounded-lg text-sm font-bold text-white",
                        item.locked ? "bg-slate-700 opacity-50" : "bg-emerald-600 hover:bg-emerald-500 active:bg-emerald-700",
                    ]}
                    Text={item.equipped ? "Unequip" : "Equip"}
                    Event={{ Activated: onEquip }}
                />
                <textbutton
                    className="w-24 h-full rounded-lg text-sm font-bold text-red-200 bg-red-900/60 hover:bg-red-800 transition"
                    Text="Drop"
                    Event={{ Activated: onDrop }}
                />
            </frame>
        </frame>
    );
}

export function InventoryGrid({ items, capacity, gold, onEquip, onDrop, onClose }: InventoryGridProps) {
    const [filter, setFilter] = useState<Slot | "all">("all");
    const [selectedId, setSelectedId] = useState<string | undefined>();
    const visible = useMemo(
        () => (filter === "all" ? items : items.filter((item) => item.slot === filter)),
        [items, filter],
    );
    const selected = items.find((item) => item.id === selectedId);
    const full = items.size() >= capacity;

    return (
        <frame className="flex flex-col gap-4 p-6 w-[880px] h-[600px] bg-slate-950/95 rounded-2xl border border-slate-800 shadow-2xl">
            <frame className="flex flex-row items-center justify-between w-full h-12">
                <frame className="flex flex-row items-center gap-3">
                    <imagelabel className="w-8 h-8 image-amber-300" Image="rbxassetid://7072706620" />
                    <textlabel className="text-2xl font-bold text-white uppercase" Text="Inventory" />
                    <textlabel
                        className={full ? "text-sm font-semibold text-red-400" : "text-sm text-slate-400"}
                        Text={`${items.size()} / ${capacity}`}
                    />
                </frame>
                <frame className="flex flex-row items-center gap-2 px-3 h-9 rounded-full bg-slate-800 border border-amber-500/40">
                    <imagelabel className="w-5 h-5" Image="rbxassetid://6034973115" />
                    <textlabel className="text-base font-bold text-amber-300" Text={tostring(gold)} />
                </frame>
                <textbutton
                    className="w-10 h-10 rounded-lg bg-slate-800 hover:bg-red-600 active:bg-red-700 text-xl text-white"
                    Text="×"
                    Event={{ Activated: onClose }}
                />
            </frame>
            <frame className="flex flex-row gap-2 w-full h-9">
                {FILTERS.map((name) => (
                    <textbutton
                        key={name}
                        className={filter === name ? "px-4 h-full rounded-full bg-sky-600 text-sm font-semibold text-white" : "px-4 h-full rounded-full bg-slate-800 hover:bg-slate-700 text-sm text-slate-300"}
                        Text={name}
                        Event={{ Activated: () => setFilter(name) }}
                    />
                ))}
            </frame>
            <frame className="flex flex-row gap-4 flex-1 w-full">
                <scrollingframe className="flex-1 h-full grid grid-cols-6 gap-2 p-2 rounded-xl bg-slate-900/60 scrollbar-w-1 scrollbar-slate-600">
                    {visible.map((item) => (
                        <ItemTile
                            key={item.id}
                            item={item}
                            selected={item.id === selectedId}
                            onSelect={() => setSelectedId(item.id)}
                        />
                    ))}
                </scrollingframe>
                {selected ? (
                    <ItemDetails
                        item={selected}
                        onEquip={() => onEquip(selected.id)}
                        onDrop={() => onDrop(selected.id)}
                    />
                ) : (
                    <frame className="flex flex-col items-center justify-center w-64 h-full rounded-xl border border-slate-700">
                        <textlabel className="text-sm text-slate-500 italic" Text="Select an item" />
                    </frame>
                )}
            </frame>
            <frame className={showDebugOverlay ? "bottom-2 left-2 p-2 bg-red-900/80" : "hidden"}>
                <textlabel className="text-xs text-red-100" Text="debug" />
            </frame>
        </frame>
    );
}

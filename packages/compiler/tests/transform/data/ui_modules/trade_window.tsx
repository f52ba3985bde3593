import React, { useState } from "@rbxts/react";

interface TradeItem {
    id: string;
    name: string;
    icon: string;
    value: number;
    tradable: boolean;
}

interface TradeSide {
    name: string;
    avatar: string;
    offer: TradeItem[];
    coins: number;
    ready: boolean;
    confirmed: boolean;
}

interface TradeWindowProps {
    me: TradeSide;
    them: TradeSide;
    bag: TradeItem[];
    countdown?: number;
    onOffer: (id: string) => void;
    onRemove: (id: string) => void;
    onCoins: (amount: number) => void;
    onReady: (ready: boolean) => void;
    onConfirm: () => void;
    onCancel: () => void;
}

const MAX_SLOTS = 9;
const warnOnUnfair = true;

function totalValue(side: TradeSide) {
    return side.offer.reduce((sum, item) => sum + item.value, side.coins);
}

function OfferSlot({ item, onRemove, editable }: { item?: TradeItem; onRemove?: () => void; editable: boolean }) {
    if (!item) {
        return <frame className="w-16 h-16 rounded-lg bg-slate-900 border border-slate-800" />;
    }
    return (
        <imagebutton
            className={editable ? "w-16 h-16 rounded-lg bg-slate-800 hover:bg-red-900/50 border border-slate-600" : "w-16 h-16 rounded-lg bg-slate-800 border border-slate-600"}
            Image={item.icon}
            Event={{ Activated: () => editable && onRemove?.() }}
        >
            <textlabel className="bottom-0 w-full h-4 text-xs text-amber-200 text-center bg-black/60" Text={tostring(item.value)} />
        </imagebutton>
    );
}

function SidePanel({
    side,
    title,
    editable,
    onRemove,
}: {
    side: TradeSide;
    title: string;
    editable: boolean;
    onRemove: (id: string) => void;
}) {
    const slots = [...side.offer];
    return (
        <frame className={side.confirmed ? "flex flex-col gap-3 flex-1 p-4 rounded-xl bg-emerald-950/70 border-2 border-emerald-500" : side.ready ? "flex flex-col gap-3 flex-1 p-4 rounded-xl bg-slate-900 border-2 border-amber-400" : "flex flex-col gap-3 flex-1 p-4 rounded-xl bg-slate-900 border border-slate-700"}>
            <frame className="flex flex-row items-center gap-3 w-full h-10">
                <imagelabel className="w-10 h-10 rounded-full bg-slate-700" Image={side.avatar} />
                <frame className="flex flex-col flex-1">
                    <textlabel className="text-base font-bold text-white" Text={side.name} />
                    <textlabel className="text-xs text-slate-400 uppercase" Text={title} />
                </frame>
                {side.ready && (
                    <frame className="px-2 h-6 rounded-full bg-amber-500">
                        <textlabel className="text-xs font-bold text-slate-900 uppercase" Text={side.confirmed ? "confirmed" : "ready"} />
                    </frame>
                )}
            </frame>
            <frame className="grid grid-cols-3 gap-2 w-full">
                {[0, 1, 2, 3, 4, 5, 6, 7, 8].map((index) => (
                    <OfferSlot
                        key={index}
                        item={slots[index]}
                        editable={editable}
                        onRemove={() => slots[index] && onRemove(slots[index].id)}
                    />
                ))}
            </frame>
            <frame className="flex flex-row items-center justify-between w-full h-8 px-3 rounded-lg bg-black/40">
                <frame className="flex flex-row items-center gap-2">
                    <imagelabel className="w-5 h-5" Image="rbxassetid://6034973115" />
                    <textlabel className="text-sm font-bold text-amber-300" Text={tostring(side.coins)} />
                </frame>
                <textlabel className="text-xs text-slate-400" Text={`value ${totalValue(side)}`} />
            </frame>
        </frame>
    );
}

function CoinStepper({ coins, onCoins, disabled }: { coins: number; onCoins: (amount: number) => void; disabled: boolean }) {
    return (
        <frame className="flex flex-row items-center gap-1 h-9">
            {[-100, -10, 10, 100].map((step) => (
                <textbutton
                    key={step}
                    className={disabled ? "w-12 h-full rounded-md bg-slate-800 text-sm text-slate-500" : "w-12 h-full rounded-md bg-slate-700 hover:bg-slate-600 active:bg-slate-500 text-sm font-semibold text-white"}
                    Text={step > 0 ? `+${step}` : tostring(step)}
                    Event={{ Activated: () => !disabled && onCoins(math.max(0, coins + step)) }}
                />
            ))}
        </frame>
    );
}

export function TradeWindow(props: TradeWindowProps) {
    const { me, them, bag, countdown, onOffer, onRemove, onCoins, onReady, onConfirm, onCancel } = props;
    const [search, setSearch] = useState("");
    const mine = totalValue(me);
    const theirs = totalValue(them);
    const unfair = warnOnUnfair && theirs < mine * 0.5;
    const full = me.offer.size() >= MAX_SLOTS;
    const listed = bag.filter((item) => item.name.lower().find(search.lower())[0] !== undefined);

    return (
        <frame className="flex flex-col gap-4 w-[900px] p-6 bg-slate-950/95 rounded-2xl border border-slate-700 shadow-2xl">
            <frame className="flex flex-row items-center justify-between w-full h-10">
                <textlabel className="text-2xl font-bold text-white" Text="Trade" />
                {countdown !== undefined && (
                    <textlabel className="text-lg font-bold text-amber-300 animate-pulse" Text={`Completing in ${countdown}…`} />
                )}
                <textbutton className="w-9 h-9 rounded-lg bg-slate-800 hover:bg-red-700 text-white" Text="×" Event={{ Activated: onCancel }} />
            </frame>
            <frame className="flex flex-row gap-4 w-full">
                <SidePanel side={me} title="Your offer" editable={!me.ready} onRemove={onRemove} />
                <SidePanel side={them} title="Their offer" editable={false} onRemove={() => undefined} />
            </frame>
            {unfair && (
                <frame className="flex flex-row items-center gap-2 w-full p-3 rounded-lg bg-red-950/70 border border-red-600">
                    <imagelabel className="w-5 h-5 image-red-400" Image="rbxassetid://6031071053" />
                    <textlabel className="flex-1 text-sm text-red-200 text-wrap" Text="This trade looks uneven. Check both offers before you confirm." />
                </frame>
            )}
            <frame className="flex flex-row gap-4 w-full h-48">
                <frame className="flex flex-col gap-2 flex-1 h-full">
                    <textbox
                        className="w-full h-9 px-3 rounded-lg bg-slate-900 text-sm text-white placeholder-slate-500 border border-slate-700 focus:border-sky-500"
                        PlaceholderText="Search your bag"
                        Text={search}
                        Change={{ Text: (box) => setSearch(box.Text) }}
                    />
                    <scrollingframe className="w-full flex-1 grid grid-cols-8 gap-1 p-1 rounded-lg bg-slate-900/50 scrollbar-w-1">
                        {listed.map((item) => (
                            <imagebutton
                                key={item.id}
                                className={item.tradable && !full ? "w-12 h-12 rounded-md bg-slate-800 hover:bg-slate-700" : "w-12 h-12 rounded-md bg-slate-900 opacity-40"}
                                Image={item.icon}
                                Event={{ Activated: () => item.tradable && !full && onOffer(item.id) }}
                            />
                        ))}
                    </scrollingframe>
                </frame>
                <frame className="flex flex-col gap-3 w-72 h-full">
                    <CoinStepper coins={me.coins} onCoins={onCoins} disabled={me.ready} />
                    <textbutton
                        className={me.ready ? "w-full h-12 rounded-xl bg-slate-700 hover:bg-slate-600 text-lg font-bold text-white" : "w-full h-12 rounded-xl bg-amber-500 hover:bg-amber-400 text-lg font-bold text-slate-900"}
                        Text={me.ready ? "Change offer" : "Ready"}
                        Event={{ Activated: () => onReady(!me.ready) }}
                    />
                    <textbutton
                        className={me.ready && them.ready ? "w-full h-12 rounded-xl bg-emerald-600 hover:bg-emerald-500 text-lg font-bold text-white" : "w-full h-12 rounded-xl bg-slate-800 text-lg font-bold text-slate-500"}
                        Text="Confirm"
                        Event={{ Activated: () => me.ready && them.ready && onConfirm() }}
                    />
                </frame>
            </frame>
        </frame>
    );
}

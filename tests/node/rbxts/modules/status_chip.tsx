import React from "@rbxts/react";

export type StatusTone = "online" | "away" | "offline";

const TONE_COLORS: Record<StatusTone, Color3> = {
    online: Color3.fromRGB(34, 197, 94),
    away: Color3.fromRGB(234, 179, 8),
    offline: Color3.fromRGB(148, 163, 184),
};

interface StatusChipProps {
    name: string;
    tone: StatusTone;
    order: number;
    detailed: boolean;
}

// A chip of a roster list: it grows with its name, takes its colour from the tone and its place
// from the caller, over the size, colour and order that its classes give.
export function StatusChip({ name, tone, order, detailed }: StatusChipProps) {
    return (
        <frame className="order-1 flex flex-row items-center gap-2 h-8 px-3 rounded-full bg-brand" LayoutOrder={order}>
            <frame className="size-2 top-1 left-1 rounded-full" Position={UDim2.fromOffset(2, 2)} BackgroundColor3={TONE_COLORS[tone]} />
            <textlabel
                className="w-auto h-full text-sm text-white font-semibold"
                AutomaticSize={Enum.AutomaticSize.XY}
                TextColor3={TONE_COLORS[tone]}
                Text={name}
            />
            <textlabel className={detailed ? "w-auto text-xs text-slate-300" : "hidden"} AutomaticSize={Enum.AutomaticSize.X} Text={tone} />
        </frame>
    );
}

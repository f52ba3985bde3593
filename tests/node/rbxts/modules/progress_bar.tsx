import React from "@rbxts/react";

interface ProgressBarProps {
    label: string;
    progress: number;
    buffered: number;
}

// The fill and the buffer follow the values, so each sets its own Size over the classes' height.
export function ProgressBar({ label, progress, buffered }: ProgressBarProps) {
    return (
        <frame className="w-full h-7 flex flex-col gap-1">
            <frame className="flex flex-row items-center gap-2 w-full h-4">
                <frame className="size-2 rounded-full bg-emerald-400 animate-pulse" />
                <textlabel className="flex-1 h-4 mt-0.5 text-xs text-slate-200 text-left" Text={label} />
            </frame>
            <frame className="w-full h-2 rounded-full bg-slate-800 overflow-hidden">
                <frame className="h-full bg-slate-600/60" Size={UDim2.fromScale(buffered, 1)} />
                {/* `text-xs` and `hover:text-white` came along from the label: a frame has no text. */}
                <frame
                    className="w-4 h-full rounded-full bg-emerald-500 hover:bg-emerald-400 text-xs hover:text-white"
                    Size={UDim2.fromScale(progress, 1)}
                />
            </frame>
        </frame>
    );
}

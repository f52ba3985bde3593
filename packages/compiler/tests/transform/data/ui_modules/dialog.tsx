import React, { memo } from "@rbxts/react";

interface DialogProps {
    title: string;
    body: string;
    danger?: boolean;
    open: boolean;
    onConfirm: () => void;
    onCancel: () => void;
}

export default memo(({ title, body, danger, open, onConfirm, onCancel }: DialogProps) => {
    if (!open) {
        return undefined;
    }
    return (
        <frame className="inset-0 bg-black/60 flex items-center justify-center z-10">
            <canvasgroup className="w-[420px] flex flex-col gap-4 p-6 rounded-xl bg-white dark:bg-slate-800 opacity-95 attr-[State=closing]:opacity-0 transition-opacity duration-200">
                <textlabel className="text-xl font-bold text-slate-900 dark:text-white" Text={title} />
                <textlabel className="text-base text-slate-600 dark:text-slate-300 text-wrap" Text={body} />
                <frame className="flex flex-row justify-end gap-2">
                    <textbutton
                        className="px-4 h-10 rounded-lg bg-slate-200 hover:bg-slate-300 text-slate-900"
                        Text="Cancel"
                        Event={{ Activated: onCancel }}
                    />
                    <textbutton
                        className={danger ? "px-4 h-10 rounded-lg bg-red-600 hover:bg-red-500 text-white" : "px-4 h-10 rounded-lg bg-sky-600 hover:bg-sky-500 text-white"}
                        Text="Confirm"
                        Event={{ Activated: onConfirm }}
                    />
                </frame>
            </canvasgroup>
        </frame>
    );
});

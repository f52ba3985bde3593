import Vide, { source, show } from "@rbxts/vide";

export interface ToastProps {
    message: () => string;
    kind: "info" | "error";
    visible: () => boolean;
}

export const Toast = ({ message, kind, visible }: ToastProps) => (
    <frame className="top-4 right-4 w-[300px] opacity-80">
        <frame
            className={kind === "error" ? "flex flex-row gap-2 p-3 rounded-lg bg-red-600" : "flex flex-row gap-2 p-3 rounded-lg bg-slate-700"}
        >
            <textlabel className="text-sm text-white text-wrap flex-1" Text={message} />
            <textbutton className={() => visible() && "hover:bg-white/10 rounded-md w-6 h-6"} Text="x" />
        </frame>
        {show(visible, () => (
            <textlabel className="text-xs text-slate-300 italic" Text="tap to dismiss" />
        ))}
    </frame>
);

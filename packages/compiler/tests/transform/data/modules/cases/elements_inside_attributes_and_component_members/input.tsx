<ui.Card className="hover:p-4" icon={<imagelabel className="p-1" />} />;
<Ui.Card className="p-4" Size={s} />;

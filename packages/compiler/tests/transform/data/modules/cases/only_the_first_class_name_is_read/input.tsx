<frame className="p-4" className="m-2" Size={s} />;

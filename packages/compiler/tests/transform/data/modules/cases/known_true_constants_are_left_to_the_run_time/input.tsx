const base = "p-4";
const none = "";
<frame className={base} />;
<frame className={none} />;
<frame className={"p-4" || x} />;
